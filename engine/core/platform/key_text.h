#pragma once
// Turning a key press into the text it types, from the game's own key table.
#include <cstdint>

#include "engine/core/types.h"

namespace plat {

// Upper and lower case of the letters the game's fonts can show (Latin,
// Latin-1 and Cyrillic); other characters are answered unchanged.
char32_t upperCaseLetter(char32_t c);
char32_t lowerCaseLetter(char32_t c);

// The key table carries no shift state: the game sets the low bit of byte 20
// (the caps-lock code) when exactly one of shift and caps lock is on, and that
// bit alone chooses upper case. Keys other than letters type their unshifted
// character, so shift with "1" still types "1".
//
// Writes the UTF-16 units of the character and a terminating 0 into out (room
// for 6 units) and answers the count of units, 0 when the key types nothing.
int translateKey(char32_t unshiftedCharacter, const uint8_t keys[256], ZOR::WChar out[6]);

}  // namespace plat
