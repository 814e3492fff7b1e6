// The takings of a shop and their payment.
#pragma once

#include <cstdint>

int32_t Miete(int f);
void MieteZahlen();
void MietDialogZeigen();
