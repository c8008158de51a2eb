# The art baker, and the built content folders that it fills.

pkg_check_modules(BAKER REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 libpng libjpeg)

# A build step, not part of the game: optimised and uninstrumented in every preset.
add_executable(bake-art tools/bake_art/main.cpp tools/bake_art/sheet.cpp tools/bake_art/paint.cpp
  src/engine/render/image.cpp
  src/engine/render/picture_file.cpp)
target_compile_options(bake-art PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake-art PRIVATE -fno-sanitize=all)
target_include_directories(bake-art PRIVATE src)
target_link_libraries(bake-art PRIVATE PkgConfig::BAKER Threads::Threads)

function(find_font variable file)
  find_file(${variable} ${file} REQUIRED PATHS /usr/share/fonts
    PATH_SUFFIXES opentype/comic-neue truetype/lxgw-wenkai)
endfunction()
find_font(LATIN_FONT ComicNeue-Bold.otf)
find_font(CHINESE_FONT LXGWWenKai-Bold.ttf)

# The sound events that the game's code posts, for check-content to look up in the banks.
set(posted_sounds ${PROJECT_BINARY_DIR}/posted-sounds.txt)
add_custom_target(posted-sounds
  COMMAND ${PROJECT_SOURCE_DIR}/tools/sound/list-posted.sh ${posted_sounds}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)

set(bake bake-art --kit ${PROJECT_SOURCE_DIR}/content/Kit)
add_custom_target(content ALL
  COMMAND ${bake} --link Fonts/Latin.font ${LATIN_FONT} --link Fonts/Chinese.font ${CHINESE_FONT}
          --link Banks/posted-by-code.txt ${posted_sounds}
          ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content
  COMMENT "Baking content" VERBATIM)
add_custom_target(test-content ALL
  COMMAND ${bake} ${PROJECT_SOURCE_DIR}/tests/content ${PROJECT_BINARY_DIR}/test-content
  COMMENT "Baking test content" VERBATIM)
add_dependencies(content posted-sounds)
