#pragma once
// Functions by the values of an enumeration that one subsystem fills and reads: a call names its
// place in code, so a reader can follow it and a misspelt place does not compile. An empty place
// has no function; setting one returns what was there, so a test can put it back.
#include <array>
#include <cstddef>
#include <utility>

template <class Key, class Fn, std::size_t N>
class enum_table {
public:
    using key_type = Key;
    using function_type = Fn;

    Fn set(Key key, Fn fn) { return std::exchange(entries_[index(key)], std::move(fn)); }
    bool has(Key key) const { return static_cast<bool>(entries_[index(key)]); }
    // The function at `key`, or nullptr when the place is empty.
    const Fn* find(Key key) const {
        const Fn& fn = entries_[index(key)];
        return fn ? &fn : nullptr;
    }

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    std::array<Fn, N> entries_{};
};
