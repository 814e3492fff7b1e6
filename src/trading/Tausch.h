// Swapping two marked shops between players.
#pragma once

void GeschaeftTauschen();
