#pragma once

// Opens the session bus connection that the screen-reader bridge makes at the
// first accessibility event, on another thread while the application starts:
// on the main thread the bridge would wait for it (without a session bus, for
// the bus launcher's whole search). Needs the application object; where the
// toolkit has no bus support it does nothing.
void ConnectAccessibilityBusEarly();
