#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The fuzzer's bytes, read from the front: a few fixed-size numbers, then the
// rest as text. Reading past the end gives zeros, so every input is usable.
class CFuzzInput
{
public:
    CFuzzInput(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    std::uint8_t Byte();
    std::int32_t Int();
    std::string_view Rest();

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// A property that must hold. When it does not, says which property and on
// what input, then aborts, so libFuzzer keeps the input as a finding.
void Require(bool holds, const char* property, std::string_view input);

// Numbers as the findings show them.
std::string Describe(int day, int month, int year);
