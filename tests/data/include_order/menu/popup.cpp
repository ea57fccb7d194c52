/*
 * Implements popup by calling score and discarding the number it returns.
 */
#include "menu/popup.h"

#include "match/score.h"

void popup() { score(); }
