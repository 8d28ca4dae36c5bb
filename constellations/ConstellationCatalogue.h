#pragma once

#include "Constellation.h"
#include "LinkedList.h"

// Builds the twelve zodiac constellations with their 100 stars, in
// sign-index order (0 Aquarius .. 11 Capricorn), appending each to the list.
void BuildConstellationCatalogue(CLinkedList<CConstellation>& constellations);
// The constellation's name, English ("Aquarius"), by sign index, without
// building the catalogue. SkyWords gives it in the reader's language.
const char* ConstellationName(int sign);
