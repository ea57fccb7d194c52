/*
 * Supplies one compile-time piece count that including headers can share.
 */
#pragma once
constexpr int kPieces = 3;
