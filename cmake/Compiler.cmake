if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tarnwick needs Clang 19 or later (g++ 12 miscompiles its coroutines). "
                        "Use a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Without contraction a seed plays out the same on processors with and without fused multiply-add.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-designated-field-initializers
                    -Werror -ffp-contract=off -pthread -fPIC "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld -pthread LINKER:--as-needed)

set(TARNWICK_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(TARNWICK_SANITIZERS)
    add_compile_options(-fsanitize=${TARNWICK_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${TARNWICK_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
