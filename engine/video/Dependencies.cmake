pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET GLOBAL libavcodec libavformat libavutil libswscale)

# Linking FFmpeg would cost every start 50 ms and 20 MiB, so the decoder is a module that is loaded on first use.
add_library(tarnwick_video MODULE ${CMAKE_CURRENT_LIST_DIR}/ffmpeg/FfmpegDecoder.cpp)
target_include_directories(tarnwick_video PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tarnwick_video PRIVATE PkgConfig::FFMPEG)
set_target_properties(tarnwick_video PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_dependencies(tarnwick_engine tarnwick_video)
target_link_libraries(tarnwick_engine PRIVATE ${CMAKE_DL_LIBS})
