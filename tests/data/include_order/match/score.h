/*
 * Declares the score query and pulls in the piece count and popup.
 */
#pragma once
#include "common/pieces.h"
#include "menu/popup.h"
int score();
