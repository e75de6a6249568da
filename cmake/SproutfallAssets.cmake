# Builds the embedded assets with assetgen and compiles them into the game library: the asset sets
# Level0 and Level1, the stand-in pictures and the sounds. They are made again only when a file
# under assets/ or assetgen itself changes.
#
#   cmake --build BUILD --target asset_sheet    writes BUILD/asset-sheet.png, every atlas key at
#                                              its first frame with its name
enable_language(ASM)

set(SPROUTFALL_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE SPROUTFALL_ASSET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)

add_custom_command(
  OUTPUT ${SPROUTFALL_ASSET_OUT}/embed.S ${SPROUTFALL_ASSET_OUT}/embed_table.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SPROUTFALL_ASSET_OUT}
  COMMAND assetgen build ${CMAKE_SOURCE_DIR}/assets/manifest ${SPROUTFALL_ASSET_OUT}
  DEPENDS assetgen ${SPROUTFALL_ASSET_SOURCES}
  COMMENT "Drawing and packing the asset sets, synthesising the sounds"
  VERBATIM)

target_sources(sproutfall_game PRIVATE ${SPROUTFALL_ASSET_OUT}/embed.S ${SPROUTFALL_ASSET_OUT}/embed_table.cpp)

add_custom_target(asset_sheet
  COMMAND assetgen sheet ${CMAKE_SOURCE_DIR}/assets/manifest ${CMAKE_BINARY_DIR}/asset-sheet.png
  DEPENDS assetgen
  COMMENT "Drawing the contact sheet of every atlas key"
  VERBATIM)
