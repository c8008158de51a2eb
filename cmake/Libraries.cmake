# The system libraries, gathered in the target `third_party`. Their packages are in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
  imgui sdl2 libpng libjpeg freetype2 vorbisfile box2d polyclipping fmt CLI11 yaml-cpp nlohmann_json libcurl)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::Libraries Threads::Threads)
