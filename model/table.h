#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>

namespace Module1 {

using Single = float;
using Integer = std::int64_t;

// A fixed-size table used from index 1, as the diagram's tables are: index 0 of
// each dimension exists and is never used. Every access is range-checked, so a
// slip can never write past the capacity of a table.
template <typename T, Integer... Dims> class Table {
    static_assert(sizeof...(Dims) > 0);

  public:
    template <typename... I> T& operator()(I... index) { return cells[offset(index...)]; }
    template <typename... I> const T& operator()(I... index) const {
        return cells[offset(index...)];
    }

  private:
    static constexpr std::array<Integer, sizeof...(Dims)> dims{Dims...};
    static constexpr std::size_t count = ((std::size_t(Dims) + 1) * ...);

    template <typename... I> static std::size_t offset(I... index) {
        static_assert(sizeof...(I) == sizeof...(Dims), "wrong number of indices");
        const std::array<Integer, sizeof...(I)> at{Integer(index)...};
        std::size_t result = 0;
        for (std::size_t d = 0; d < dims.size(); ++d) {
            if (at[d] < 0 || at[d] > dims[d])
                qFatal("table index %lld outside 0..%lld", static_cast<long long>(at[d]),
                       static_cast<long long>(dims[d]));
            result = result * std::size_t(dims[d] + 1) + std::size_t(at[d]);
        }
        return result;
    }

    std::array<T, count> cells{};
};

} // namespace Module1
