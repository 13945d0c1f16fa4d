#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QWidget>
#include <array>

class QLineEdit;
class QPlainTextEdit;
class QTimer;

// The least a widget needs to show a picture stretched over itself.
class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget* parent, QRect place, const QImage& picture);
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The main window written directly in Qt 6: the same widget kinds, places,
// texts, fonts and list rows, the same menu shortcuts without a bar shown, and
// a one-second timer.
class BareWindow : public QMainWindow {
public:
    explicit BareWindow(const QImage& cloth);

    std::array<PictureWidget*, 10> frames {};
    std::array<PictureWidget*, 10> cards {};
    QPlainTextEdit* prompt = nullptr;
    QLineEdit* time = nullptr;
    QLineEdit* score = nullptr;
    QLineEdit* total = nullptr;
    QLineEdit* round = nullptr;
    PictureWidget* mark = nullptr;
    QTimer* secondTimer = nullptr;

private:
    void AddShortcuts();
    void AddControls(QWidget* content, const QImage& cloth);
};

// Shows a text in a field as the game's fields do: set only when it changes,
// with the field showing its start (where the blinking cursor then sits).
void ShowInField(QLineEdit* field, const QString& text);

// Where the build put the card pictures, and one of them by name.
QString ResourcePath(const QString& fileName);
QString CardFileName(int poem);
// The card slots' frames and cards in window coordinates.
QRect FrameRect(int slot);
QRect CardRect(int slot);
