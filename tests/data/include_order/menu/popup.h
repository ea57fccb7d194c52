/*
 * Declares popup without includes, so score.h can include it without a cycle.
 */
#pragma once
void popup();
