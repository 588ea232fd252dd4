#include "host/linux_client/widgets/surface_presence.h"

namespace kavo::host::linux_client {

// Presence tracking arrives with the shared widgets; until then every surface counts as
// present and nobody is told otherwise.
void TrackSurfacePresence(QWidget*, SurfacePresenceListener*) {}

}  // namespace kavo::host::linux_client
