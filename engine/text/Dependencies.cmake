find_package(Freetype REQUIRED)
find_file(TARNWICK_FONT_FILE Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)

target_link_libraries(tarnwick_engine PRIVATE Freetype::Freetype)
set_property(SOURCE text/Font.cpp PROPERTY COMPILE_DEFINITIONS TARNWICK_FONT_FILE="${TARNWICK_FONT_FILE}")
