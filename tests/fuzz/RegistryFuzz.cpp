// Reads an arbitrary registry file (the framework's "ScreenMode", "Is3D" and
// window values) and writes one value into it. Reading must not crash, the
// written number must read back, and the other values must stay as they were.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Registry.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const char kProduct[] = "Orbalo";
const char* const kNames[] = {"ScreenMode", "Is3D", "WindowX", "WindowY"};

struct Value {
    bool found = false;
    uint32_t number = 0;
};

Value Read(const char* name) {
    Value value;
    value.found = Sexy::RegistryReadDword(kProduct, name, value.number);
    return value;
}

uint32_t NumberOf(const uint8_t* data, size_t size) {
    uint32_t number = 2166136261u;
    for (size_t i = 0; i < size; ++i) number = (number ^ data[i]) * 16777619u;
    return number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    fuzz::WriteInputFile(Sexy::RegistryFile(kProduct), data, size);
    Value before[4];
    for (int i = 0; i < 4; ++i) before[i] = Read(kNames[i]);

    const int written = size > 0 ? data[0] % 4 : 0;
    const uint32_t number = NumberOf(data, size);
    fuzz::Require(Sexy::RegistryWriteDword(kProduct, kNames[written], number));
    for (int i = 0; i < 4; ++i) {
        Value after = Read(kNames[i]);
        if (i == written) {
            fuzz::Require(after.found && after.number == number);
        } else {
            fuzz::Require(after.found == before[i].found && after.number == before[i].number);
        }
    }
    return 0;
}
