// The core of the engine, which nearly every component needs. Facilities have their own headers.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/handler_list.h"
