# Every C++ file as .clang-format lays it out: `make test` fails on one that
# is not, `make format` lays them all out.

FORMAT_PACKAGES := clang-format git
TEST_PACKAGES += $(FORMAT_PACKAGES)

.PHONY: format check-format
test-extra: check-format

format:
	$(call install_missing,$(FORMAT_PACKAGES))
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

check-format:
	@$(call install_missing,$(FORMAT_PACKAGES))
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror \
	  || { echo "Files above are not laid out as .clang-format says: run 'make format'."; exit 1; }
	@echo "Format: every C++ file as .clang-format lays it out."
