/*
 * Defines the version constants, which get external linkage from the header's extern declarations.
 */
#include "ParveloSDK/Model/ParveloSDKVersion.h"

const double ParveloSDKVersionNumber = 1.0;
const char ParveloSDKVersionString[] = "@(#)PROGRAM:ParveloSDK  PROJECT:ParveloSDK-1\n";
