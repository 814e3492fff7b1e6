// Buying a marked shop from another player.
#pragma once

void GeschaeftAbkaufen();
