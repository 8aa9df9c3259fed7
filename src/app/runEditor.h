#pragma once

#include "settings/BuildSettings.h"

// Starts the editor with the given build's settings and runs it until its
// main window closes; returns the process exit code.
int runEditor(int argc, char** argv, const BuildSettings& build);
