#pragma once

#include <QtGlobal>

#include <array>

// What the DQ-8800-RL card is: its jumper blocks and what its address decoder sees.
namespace CardFacts {

// The interrupt levels the card offers besides none; IRQ0 ... IRQ10, one
// jumper each.
inline constexpr std::array<int, 11> IRQLevels{3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15};
inline constexpr int IRQJumperCount = int(IRQLevels.size());
// Two panels of filters, 0-15 and 16-31.
inline constexpr int FiltersPerPanel = 16;
inline constexpr int FilterCount = 2 * FiltersPerPanel;
// The card decodes address bits 3 to 9, one jumper each.
inline constexpr int FirstAddressBit = 3;
inline constexpr int LastAddressBit = 9;
inline constexpr quint32 UsableAddressBits = 0x3F8;

} // namespace CardFacts
