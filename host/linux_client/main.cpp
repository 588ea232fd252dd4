#include "host/linux_client/app/freed_memory.h"
#include "host/linux_client/program/program_entry.h"
#include "providers/network/bpf_capabilities.h"

int main(int argc, char** argv) {
    // Before any thread starts, so that no thread holds the counters' capabilities by default.
    kavo::providers::DropBpfCapabilitiesAtStart();
    kavo::host::linux_client::KeepOneHeapForAllThreads();
    return kavo::host::linux_client::RunProgram(argc, argv);
}
