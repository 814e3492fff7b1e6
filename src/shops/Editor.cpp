// The shop editor and the money dialog: not there yet.
#include "shops/Editor.h"

void GeschaeftStatusZeigen() {}
void GeldDialogZeigen() {}
