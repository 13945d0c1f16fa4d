#pragma once

#include <string>
#include <vector>

#include "ui/RectControl.h"

class Listbox : public RectControl {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    // The rows as one text, each separated from the next by a CR.
    void SetInitialValue(const std::string& rows);
    void AddRow(std::string row);
    int64_t ListCount() const { return int64_t(rows_.size()); }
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
    std::vector<std::string> rows_;
    bool scrollBarVertical_ = true;
    bool scrollBarHorizontal_ = true;
};
