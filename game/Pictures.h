#pragma once

#include "graphics/Picture.h"
#include "runtime/Ref.h"

// The card pictures of the hundred poems and the empty-slot picture. Each
// accessor loads its file from the application's resources on first use and
// from then on returns that same picture; a load that gives Nil is tried again
// at the next call, and an exception from the loader passes to the caller.

Ref<Picture> karuta0();
Ref<Picture> karuta1();
Ref<Picture> karuta2();
Ref<Picture> karuta3();
Ref<Picture> karuta4();
Ref<Picture> karuta5();
Ref<Picture> karuta6();
Ref<Picture> karuta7();
Ref<Picture> karuta8();
Ref<Picture> karuta9();
Ref<Picture> karuta10();
Ref<Picture> karuta11();
Ref<Picture> karuta12();
Ref<Picture> karuta13();
Ref<Picture> karuta14();
Ref<Picture> karuta15();
Ref<Picture> karuta16();
Ref<Picture> karuta17();
Ref<Picture> karuta18();
Ref<Picture> karuta19();
Ref<Picture> karuta20();
Ref<Picture> karuta21();
Ref<Picture> karuta22();
Ref<Picture> karuta23();
Ref<Picture> karuta24();
Ref<Picture> karuta25();
Ref<Picture> karuta26();
Ref<Picture> karuta27();
Ref<Picture> karuta28();
Ref<Picture> karuta29();
Ref<Picture> karuta30();
Ref<Picture> karuta31();
Ref<Picture> karuta32();
Ref<Picture> karuta33();
Ref<Picture> karuta34();
Ref<Picture> karuta35();
Ref<Picture> karuta36();
Ref<Picture> karuta37();
Ref<Picture> karuta38();
Ref<Picture> karuta39();
Ref<Picture> karuta40();
Ref<Picture> karuta41();
Ref<Picture> karuta42();
Ref<Picture> karuta43();
Ref<Picture> karuta44();
Ref<Picture> karuta45();
Ref<Picture> karuta46();
Ref<Picture> karuta47();
Ref<Picture> karuta48();
Ref<Picture> karuta49();
Ref<Picture> karuta50();
Ref<Picture> karuta51();
Ref<Picture> karuta52();
Ref<Picture> karuta53();
Ref<Picture> karuta54();
Ref<Picture> karuta55();
Ref<Picture> karuta56();
Ref<Picture> karuta57();
Ref<Picture> karuta58();
Ref<Picture> karuta59();
Ref<Picture> karuta60();
Ref<Picture> karuta61();
Ref<Picture> karuta62();
Ref<Picture> karuta63();
Ref<Picture> karuta64();
Ref<Picture> karuta65();
Ref<Picture> karuta66();
Ref<Picture> karuta67();
Ref<Picture> karuta68();
Ref<Picture> karuta69();
Ref<Picture> karuta70();
Ref<Picture> karuta71();
Ref<Picture> karuta72();
Ref<Picture> karuta73();
Ref<Picture> karuta74();
Ref<Picture> karuta75();
Ref<Picture> karuta76();
Ref<Picture> karuta77();
Ref<Picture> karuta78();
Ref<Picture> karuta79();
Ref<Picture> karuta80();
Ref<Picture> karuta81();
Ref<Picture> karuta82();
Ref<Picture> karuta83();
Ref<Picture> karuta84();
Ref<Picture> karuta85();
Ref<Picture> karuta86();
Ref<Picture> karuta87();
Ref<Picture> karuta88();
Ref<Picture> karuta89();
Ref<Picture> karuta90();
Ref<Picture> karuta91();
Ref<Picture> karuta92();
Ref<Picture> karuta93();
Ref<Picture> karuta94();
Ref<Picture> karuta95();
Ref<Picture> karuta96();
Ref<Picture> karuta97();
Ref<Picture> karuta98();
Ref<Picture> karuta99();
Ref<Picture> Green();

// The accessor of poem k at index k, for the deal.
using PictureAccessor = Ref<Picture> (*)();
extern const PictureAccessor kCardPictureAccessors[100];
