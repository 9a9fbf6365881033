#pragma once
// The shuffle of bonus cells and of the random cell effect: Fisher-Yates
// driven by the C library's generator, which the game never seeds, so a run
// repeats its choices.
#include <cstdlib>
#include <utility>
#include <vector>

template <typename T>
void shuffleWithRand(std::vector<T>& items) {
    for (size_t i = 1; i < items.size(); ++i) {
        const size_t j = size_t(std::rand()) % (i + 1);
        std::swap(items[i], items[j]);
    }
}
