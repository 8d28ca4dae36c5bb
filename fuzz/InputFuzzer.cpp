// One fuzz target for everything typed into Orvessa: the first byte picks
// what the rest of the input is fed to.
//   ./build-fuzz/orvessa_input_fuzzer -dict=fuzz/input.dict CORPUS_DIR fuzz/seeds
// A finding aborts with the property that failed and the input it failed on.

#include "Checks.h"

#include <cstdio>
#include <cstdlib>

std::uint8_t CFuzzInput::Byte()
{
    return m_pos < m_size ? m_data[m_pos++] : 0;
}

std::int32_t CFuzzInput::Int()
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::string_view CFuzzInput::Rest()
{
    const std::string_view rest(reinterpret_cast<const char*>(m_data) + m_pos, m_size - m_pos);
    m_pos = m_size;
    return rest;
}

void Require(bool holds, const char* property, std::string_view input)
{
    if (holds)
        return;
    std::fprintf(stderr, "\nproperty failed: %s\ninput (%zu bytes): \"", property, input.size());
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", byte);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

std::string Describe(int day, int month, int year)
{
    return "day " + std::to_string(day) + ", month " + std::to_string(month) + ", year " + std::to_string(year);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    switch (input.Byte() % 7) {
    case 0: CheckDateArgument(input, DateKind::Birth); break;
    case 1: CheckDateArgument(input, DateKind::SkyDate); break;
    case 2: CheckIntArgument(input); break;
    case 3: CheckSizeArgument(input); break;
    case 4: CheckFieldIntegerUtf8(input); break;
    case 5: CheckFieldIntegerUtf16(input); break;
    default: CheckBirthDateNumbers(input); break;
    }
    return 0;
}
