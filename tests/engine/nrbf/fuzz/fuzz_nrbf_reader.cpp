// libFuzzer target: the reader must refuse or accept any bytes without a crash, and whatever it
// accepts and the writer can write must read back and write again to the same bytes.
#include <cstddef>
#include <cstdint>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = Engine::Nrbf::Reader::Read(std::span(data, size));
    if (!read) return 0;
    const Engine::Nrbf::Writer writer("Fuzz, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    auto first = writer.Write(*read);
    if (!first) return 0;
    auto again = Engine::Nrbf::Reader::Read(*first);
    if (!again) __builtin_trap();
    auto second = writer.Write(*again);
    if (!second || *second != *first) __builtin_trap();
    return 0;
}
