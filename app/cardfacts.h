#pragma once

#include <QtGlobal>

// What the DQ-8800-RL card is: its jumper blocks and what its address decoder sees.
namespace CardFacts {

// IRQ0 ... IRQ10, one jumper for each interrupt level but "None".
inline constexpr int IRQJumperCount = 11;
// Two panels of filters, 0-15 and 16-31.
inline constexpr int FiltersPerPanel = 16;
inline constexpr int FilterCount = 2 * FiltersPerPanel;
// The card decodes address bits 3 to 9, one jumper each.
inline constexpr int FirstAddressBit = 3;
inline constexpr int LastAddressBit = 9;
inline constexpr quint32 UsableAddressBits = 0x3F8;

} // namespace CardFacts
