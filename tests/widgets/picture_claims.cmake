# cmake -DVORLIX_SOURCE_DIR=<checkout> -P picture_claims.cmake
# Two manifests writing one resource path must fail the configure step, naming the path and both
# manifests; the same file name under another prefix, or in another folder, is no clash.
set(PROJECT_SOURCE_DIR ${VORLIX_SOURCE_DIR})
include(${VORLIX_SOURCE_DIR}/cmake/Vorlix.cmake)
vorlix_claim_picture_outputs(${PROJECT_SOURCE_DIR}/resources/a/pictures.txt / res/close1.svg res/close2.svg)
vorlix_claim_picture_outputs(${PROJECT_SOURCE_DIR}/resources/b/pictures.txt /sample res/close1.svg)
vorlix_claim_picture_outputs(${PROJECT_SOURCE_DIR}/resources/b/pictures.txt / other/close1.svg)
vorlix_claim_picture_outputs(${PROJECT_SOURCE_DIR}/resources/b/pictures.txt / res/close2.svg)
