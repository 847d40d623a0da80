#pragma once

// The program's name as its windows, its sheet and --version give it.
inline constexpr char ProgramName[] = "DQ-8800-RL Setup";
inline constexpr char ProgramVersion[] = SETUP_VERSION;
