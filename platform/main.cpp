// The desktop launcher. (The real runner arrives with the platform backends.)
#include <cstdio>

int main() {
    std::puts("brenvale: launcher not built yet");
    return 0;
}
