#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QSize>

namespace {

QImage ResourcePicture(const char* name)
{
    return QImage(QCoreApplication::applicationDirPath() + "/resources/" + name);
}

}

TEST(CardPictures, BuildDrawsTheFirstAndLastCardAtCardSize)
{
    for (const char* name : {"karuta0.bmp", "karuta99.bmp"}) {
        QImage card = ResourcePicture(name);
        ASSERT_FALSE(card.isNull()) << name;
        EXPECT_EQ(card.size(), QSize(140, 320)) << name;
    }
}

TEST(CardPictures, BuildDrawsTheSlotBackdrop)
{
    EXPECT_FALSE(ResourcePicture("Green.bmp").isNull());
}
