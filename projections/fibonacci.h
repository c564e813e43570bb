#pragma once

namespace tarnvik {

// F(1) = F(2) = 1, F(n) = F(n-1) + F(n-2); callers pass 1..30 (F(30) = 832040).
constexpr int Fibonacci(int n) {
    int previous = 0;
    int current = 1;
    for (int i = 1; i < n; ++i) {
        const int next = previous + current;
        previous = current;
        current = next;
    }
    return current;
}

}  // namespace tarnvik
