// The former name of ui/Dialogplatzierung.h, kept while QtPlattform.cpp still includes it.
#pragma once

#include "ui/Dialogplatzierung.h"
