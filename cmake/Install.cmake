# `cmake --install`, and the Debian package that `cpack` makes of the same files.

# The game looks for its content in share/thirtyone beside its own folder.
install(TARGETS thirtyone DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION share/thirtyone
  PATTERN .baked EXCLUDE PATTERN posted-by-code.txt EXCLUDE)
install(FILES packaging/thirtyone.desktop DESTINATION share/applications)
install(FILES packaging/thirtyone.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES README.md docs/third-party.md DESTINATION share/doc/thirtyone)

# These libraries end up inside the program, so their notices must travel with it.
foreach(package libimgui-dev libcli11-dev nlohmann-json3-dev)
  install(FILES /usr/share/doc/${package}/copyright OPTIONAL
    DESTINATION share/doc/thirtyone/licences RENAME ${package}.txt)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME thirtyone)
set(CPACK_PACKAGE_CONTACT "The Thirty-One Doors team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click puzzle adventure")
set(CPACK_PACKAGE_DESCRIPTION "In Thirty-One Doors a boy searches a house of thirty-one odd rooms for his
father. It is played by mouse, touch or gamepad, in English or Chinese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The content's fonts are links to these packages' files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-lxgw-wenkai")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
