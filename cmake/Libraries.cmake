# The system libraries, one imported target each. Their packages are in scripts/packages.txt.
# The engine links those that it wraps privately, so the game cannot include them; docs/architecture.md
# says which part may use which.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
foreach(library
    Sdl:sdl2 Png:libpng Jpeg:libjpeg Freetype:freetype2 Vorbis:vorbisfile Box2d:box2d
    Clipper:polyclipping Yaml:yaml-cpp Curl:libcurl Imgui:imgui Fmt:fmt Json:nlohmann_json Cli:CLI11)
  string(REPLACE ":" ";" library ${library})
  list(GET library 0 prefix)
  list(GET library 1 module)
  pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${module})
endforeach()
