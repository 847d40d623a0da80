#pragma once

/// Teaches Qt's accessibility how to present the card's jumpers, markers and
/// photograph to screen readers. Safe to call more than once.
void InstallSetupAccessibility();
