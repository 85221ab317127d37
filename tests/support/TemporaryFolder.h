#pragma once

#include "driver/TemporaryFolder.h"

namespace dishwave::test {
using driver::TemporaryFolder;
}
