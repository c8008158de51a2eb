# Language level, warnings, and the tools that make builds quicker where they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Warnings stop the build only where it is ours to mend them: the developers' presets and continuous
# integration. A player's build goes on, whatever a newer compiler thinks of the code.
option(WARNINGS_AS_ERRORS "Stop the build on a warning" OFF)
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if(WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# Thin archives point at the object files instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(MOLD mold)
if(MOLD)
  # Left to fork, mold may still hold the program open when the build goes on to run it.
  add_link_options(-fuse-ld=mold LINKER:--no-fork)
endif()

# Paths are made relative so that several checkouts share one cache. For the same reason no
# definition or flag may hold an absolute path. With precompiled headers ccache cannot see the
# macros and times that a header uses, hence pch_defines and time_macros; a precompiled header is
# newer than the compiles that use it, hence the file times; and -fpch-preprocess lets ccache find
# it when it preprocesses.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime,pch_defines,time_macros ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
