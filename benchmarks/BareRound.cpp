#include "BareRound.h"

#include <QPainter>
#include <QPlainTextEdit>

#include "BareWindow.h"
#include "GameSession.h"
#include "window/PoemDeck.h"

void DealBare(BareWindow& window, int round, const std::array<QImage, 10>& pictures)
{
    window.mark->SetPicture(QImage());
    window.mark->repaint();
    window.prompt->setPlainText("");
    ShowInField(window.round, QString::number(round));
    for (int slot = 0; slot < 10; ++slot)
        window.cards[slot]->SetPicture(pictures[slot]);
}

void AnswerBare(BareWindow& window, int poem)
{
    static const QImage mark = [] {
        QImage circle(50, 50, QImage::Format_ARGB32_Premultiplied);
        circle.fill(Qt::transparent);
        QPainter painter(&circle);
        painter.setPen(Qt::red);
        painter.drawEllipse(0, 0, 49, 49);
        return circle;
    }();
    window.prompt->setPlainText(QString::fromUtf8(PoemDeck::Prompt(poem)));
    window.mark->SetPicture(mark);
    ProcessPendingEvents();
}
