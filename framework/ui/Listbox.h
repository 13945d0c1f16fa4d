#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/RectControl.h"

// A list's rows, and the same rows as Qt shows them.
struct ListboxRows;

class Listbox : public RectControl {
public:
    Listbox();
    ~Listbox() override;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    // The rows as one text, each separated from the next by a CR.
    void SetInitialValue(const std::string& rows);
    int64_t ListCount() const;
    // Row `row`, counted from 0; OutOfBoundsException outside the rows.
    const std::string& List(int64_t row) const;
    bool ScrollBarVertical() const { return scrollBarVertical_; }
    void SetScrollBarVertical(bool shown);
    bool ScrollBarHorizontal() const { return scrollBarHorizontal_; }
    void SetScrollBarHorizontal(bool shown);

protected:
    QWidget* CreateNativeWidget(QWidget* parent) override;
    void SyncNativeWidget() override;

private:
    void ShowRows();
    // Shared with every list filled from the same text.
    MainThreadOnly<std::shared_ptr<const ListboxRows>> rows_;
    MainThreadOnly<bool> scrollBarVertical_ = true;
    MainThreadOnly<bool> scrollBarHorizontal_ = true;
};
