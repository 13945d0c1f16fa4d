#include "game/Pictures.h"

namespace {

// Loads a picture for a slot to keep: the slot holds its reference by hand,
// so that nothing ever releases it, not even the end of the process. Nil when
// the file gives no picture.
Picture* LoadPictureToHold(const char* fileName)
{
    auto loaded = Picture::_OpenFromApp(fileName);
    if (!loaded)
        return nullptr;
    loaded->AddReference();
    return loaded.Get();
}

}

// Each accessor has a slot of its own, a static of the accessor that starts
// Nil and that no other code can reach, and its own file name: its name and
// ".bmp". A filled slot returns its picture; an empty one loads the file,
// keeps a picture it gets and returns it, or returns Nil and stays empty to
// try again next time.
#define PICTURE_ACCESSOR(name)                                 \
    Ref<Picture> name()                                        \
    {                                                          \
        static constexpr char fileName[] = #name ".bmp";       \
        static Picture* pic = nullptr;                         \
        if (!pic)                                              \
            pic = LoadPictureToHold(fileName);                 \
        return Ref<Picture>(pic);                              \
    }

PICTURE_ACCESSOR(karuta0)
PICTURE_ACCESSOR(karuta1)
PICTURE_ACCESSOR(karuta2)
PICTURE_ACCESSOR(karuta3)
PICTURE_ACCESSOR(karuta4)
PICTURE_ACCESSOR(karuta5)
PICTURE_ACCESSOR(karuta6)
PICTURE_ACCESSOR(karuta7)
PICTURE_ACCESSOR(karuta8)
PICTURE_ACCESSOR(karuta9)
PICTURE_ACCESSOR(karuta10)
PICTURE_ACCESSOR(karuta11)
PICTURE_ACCESSOR(karuta12)
PICTURE_ACCESSOR(karuta13)
PICTURE_ACCESSOR(karuta14)
PICTURE_ACCESSOR(karuta15)
PICTURE_ACCESSOR(karuta16)
PICTURE_ACCESSOR(karuta17)
PICTURE_ACCESSOR(karuta18)
PICTURE_ACCESSOR(karuta19)
PICTURE_ACCESSOR(karuta20)
PICTURE_ACCESSOR(karuta21)
PICTURE_ACCESSOR(karuta22)
PICTURE_ACCESSOR(karuta23)
PICTURE_ACCESSOR(karuta24)
PICTURE_ACCESSOR(karuta25)
PICTURE_ACCESSOR(karuta26)
PICTURE_ACCESSOR(karuta27)
PICTURE_ACCESSOR(karuta28)
PICTURE_ACCESSOR(karuta29)
PICTURE_ACCESSOR(karuta30)
PICTURE_ACCESSOR(karuta31)
PICTURE_ACCESSOR(karuta32)
PICTURE_ACCESSOR(karuta33)
PICTURE_ACCESSOR(karuta34)
PICTURE_ACCESSOR(karuta35)
PICTURE_ACCESSOR(karuta36)
PICTURE_ACCESSOR(karuta37)
PICTURE_ACCESSOR(karuta38)
PICTURE_ACCESSOR(karuta39)
PICTURE_ACCESSOR(karuta40)
PICTURE_ACCESSOR(karuta41)
PICTURE_ACCESSOR(karuta42)
PICTURE_ACCESSOR(karuta43)
PICTURE_ACCESSOR(karuta44)
PICTURE_ACCESSOR(karuta45)
PICTURE_ACCESSOR(karuta46)
PICTURE_ACCESSOR(karuta47)
PICTURE_ACCESSOR(karuta48)
PICTURE_ACCESSOR(karuta49)
PICTURE_ACCESSOR(karuta50)
PICTURE_ACCESSOR(karuta51)
PICTURE_ACCESSOR(karuta52)
PICTURE_ACCESSOR(karuta53)
PICTURE_ACCESSOR(karuta54)
PICTURE_ACCESSOR(karuta55)
PICTURE_ACCESSOR(karuta56)
PICTURE_ACCESSOR(karuta57)
PICTURE_ACCESSOR(karuta58)
PICTURE_ACCESSOR(karuta59)
PICTURE_ACCESSOR(karuta60)
PICTURE_ACCESSOR(karuta61)
PICTURE_ACCESSOR(karuta62)
PICTURE_ACCESSOR(karuta63)
PICTURE_ACCESSOR(karuta64)
PICTURE_ACCESSOR(karuta65)
PICTURE_ACCESSOR(karuta66)
PICTURE_ACCESSOR(karuta67)
PICTURE_ACCESSOR(karuta68)
PICTURE_ACCESSOR(karuta69)
PICTURE_ACCESSOR(karuta70)
PICTURE_ACCESSOR(karuta71)
PICTURE_ACCESSOR(karuta72)
PICTURE_ACCESSOR(karuta73)
PICTURE_ACCESSOR(karuta74)
PICTURE_ACCESSOR(karuta75)
PICTURE_ACCESSOR(karuta76)
PICTURE_ACCESSOR(karuta77)
PICTURE_ACCESSOR(karuta78)
PICTURE_ACCESSOR(karuta79)
PICTURE_ACCESSOR(karuta80)
PICTURE_ACCESSOR(karuta81)
PICTURE_ACCESSOR(karuta82)
PICTURE_ACCESSOR(karuta83)
PICTURE_ACCESSOR(karuta84)
PICTURE_ACCESSOR(karuta85)
PICTURE_ACCESSOR(karuta86)
PICTURE_ACCESSOR(karuta87)
PICTURE_ACCESSOR(karuta88)
PICTURE_ACCESSOR(karuta89)
PICTURE_ACCESSOR(karuta90)
PICTURE_ACCESSOR(karuta91)
PICTURE_ACCESSOR(karuta92)
PICTURE_ACCESSOR(karuta93)
PICTURE_ACCESSOR(karuta94)
PICTURE_ACCESSOR(karuta95)
PICTURE_ACCESSOR(karuta96)
PICTURE_ACCESSOR(karuta97)
PICTURE_ACCESSOR(karuta98)
PICTURE_ACCESSOR(karuta99)
PICTURE_ACCESSOR(Green)

#undef PICTURE_ACCESSOR
