#pragma once

// Opens /dev/null on each of standard input, output and error that is closed.
// A launcher may start the programs with stderr closed; the X connection would
// then take descriptor 2 and the first message would go into its stream. Called
// first thing in both programs' main, before anything opens a descriptor.
void OpenClosedStandardDescriptors();
