#include "game/Pictures.h"

namespace {

// The slot lives until the process ends: a cached picture is never released.
Ref<Picture> CachedPicture(Ref<Picture>& slot, const char* fileName)
{
    if (!slot)
        slot = Picture::_OpenFromApp(fileName);
    return slot;
}

}

// Each accessor has its own slot and its own file name: its name and ".bmp".
#define PICTURE_ACCESSOR(name)                                 \
    Ref<Picture> name()                                        \
    {                                                          \
        static auto* const pic = new Ref<Picture>;             \
        static constexpr char fileName[] = #name ".bmp";       \
        return CachedPicture(*pic, fileName);                  \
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

const PictureAccessor kCardPictureAccessors[100] = {
    karuta0, karuta1, karuta2, karuta3, karuta4,
    karuta5, karuta6, karuta7, karuta8, karuta9,
    karuta10, karuta11, karuta12, karuta13, karuta14,
    karuta15, karuta16, karuta17, karuta18, karuta19,
    karuta20, karuta21, karuta22, karuta23, karuta24,
    karuta25, karuta26, karuta27, karuta28, karuta29,
    karuta30, karuta31, karuta32, karuta33, karuta34,
    karuta35, karuta36, karuta37, karuta38, karuta39,
    karuta40, karuta41, karuta42, karuta43, karuta44,
    karuta45, karuta46, karuta47, karuta48, karuta49,
    karuta50, karuta51, karuta52, karuta53, karuta54,
    karuta55, karuta56, karuta57, karuta58, karuta59,
    karuta60, karuta61, karuta62, karuta63, karuta64,
    karuta65, karuta66, karuta67, karuta68, karuta69,
    karuta70, karuta71, karuta72, karuta73, karuta74,
    karuta75, karuta76, karuta77, karuta78, karuta79,
    karuta80, karuta81, karuta82, karuta83, karuta84,
    karuta85, karuta86, karuta87, karuta88, karuta89,
    karuta90, karuta91, karuta92, karuta93, karuta94,
    karuta95, karuta96, karuta97, karuta98, karuta99,
};
