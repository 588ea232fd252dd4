#include "host/linux_client/app/program_entry.h"

int main(int argc, char** argv) { return kavo::host::linux_client::RunProgram(argc, argv); }
