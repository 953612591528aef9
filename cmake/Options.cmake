# Compiler and linker settings of the two configurations.

string(COMPARE EQUAL "${CMAKE_BUILD_TYPE}" Debug FM_DEBUG)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")

add_compile_definitions(FM_DEBUG=${FM_DEBUG})
# Saved games depend on every rounding step, so multiplications and additions are never fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 raises these falsely inside std::string and std::optional.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(NOT FM_DEBUG)
  # Every function and datum in a section of its own, so that the linker leaves out those that nothing reaches: half a
  # megabyte of code. The kernel maps in the code around each page that runs, so code that never runs still costs
  # memory when it lies among code that does.
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
  # Optimised across files as well, at link time: 230 kB less of the game's code is resident, and the program is 15%
  # smaller. The software renderer is left out of it (the top-level list file).
  add_compile_options(-flto=auto)
  add_link_options(-flto=auto)
endif()

if(FM_DEBUG)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

if(FM_DEBUG)
  find_program(MOLD mold)
  if(MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
else()
  # Relative relocations packed into a compact table, which the loader reads in a few kilobytes in place of 170 KB at
  # every start. The GNU linker marks such a program as needing a loader that knows the table; mold does not yet.
  add_link_options(-fuse-ld=bfd -Wl,-z,pack-relative-relocs)
endif()
add_link_options(-Wl,--as-needed)
