#pragma once

#include "RatingPeriod.h"
#include "RatingTerms.h"

#include <QString>

// The names the calculation knows by number, in the reader's language (the
// installed catalogue; English without one). The calculation's own names
// ("Gemini", "Sun", "week") stay the keys of the machine output.

// The sign as the sign list shows it: "GEMINI", "ZWILLINGE".
QString TranslatedSignName(int sign);
// The same with the blank the sign list keeps after it: "GEMINI ".
QString TranslatedSignLabel(int sign);
// The sign's constellation as a sentence names it: "Gemini", "Zwillinge",
// "Близнецы". The sky's pictures keep their Latin lettering.
QString TranslatedConstellationName(int sign);

// "Sun", "Mercury", ...
QString TranslatedBodyName(ERatedBody body);
// The scene's bodies by their index, as the sky table names them: "EARTH",
// "SUN", "MERCURY", "VENUS", "MARS", "JUPITER".
QString TranslatedSkyBodyName(int index);
// "conjunction" (0), "trine" (120), ...; empty for no aspect of the nine.
QString TranslatedAspectName(int degrees);
// "Luck", "Love", "Money".
QString TranslatedRatingName(ERating rating);
// What the body's term counts in, as a phrase reads it ("term 0 leaves luck as
// it is"): "Luck", or "Luck, Love and Money" for Mercury.
QString TranslatedRatingsOfBody(ERatedBody body);
// The period as the text report names it: "today", "week"; the command
// line's keyword stays English.
QString TranslatedPeriodName(ERatingPeriod period);
