#pragma once

#include "forms/common/positions.h"

// Parts of a person's identity positions, numbered from `first`: surname,
// first name and birth date; and the address from voivodeship to post office.
std::vector<Position> NameAndBirth(int first, std::uint8_t flags = 0);
std::vector<Position> AddressBlock(int first, std::uint8_t flags = 0);
