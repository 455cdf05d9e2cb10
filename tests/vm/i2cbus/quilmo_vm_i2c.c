// SPDX-License-Identifier: GPL-3.0-or-later OR GPL-2.0-or-later
// An I2C adapter with one device of 256 byte registers at 0x60, for the Si5351 check in the test
// guest. The kernel's i2c-stub answers every transfer; this bus can refuse writes as a chip that
// does not acknowledge: the next fail_writes write transfers fail with -EREMOTEIO. The kernel's
// smbus trace events log every transfer and its result.
#include <linux/i2c.h>
#include <linux/module.h>

enum { Address = 0x60 };

static int fail_writes;
// Group-writable, so that the guest can give it to the group of the I2C users.
module_param(fail_writes, int, 0664);
MODULE_PARM_DESC(fail_writes, "how many of the next write transfers fail, as a NACK does");

static u8 registers[256];
static u8 pointer; // the register a plain byte read or write goes to

static s32 vm_smbus_xfer(struct i2c_adapter *adapter, u16 address, unsigned short flags,
                         char read_write, u8 command, int size, union i2c_smbus_data *data)
{
    int i;

    if (address != Address)
        return -ENXIO;
    if (read_write == I2C_SMBUS_WRITE && size != I2C_SMBUS_QUICK && READ_ONCE(fail_writes) > 0) {
        WRITE_ONCE(fail_writes, READ_ONCE(fail_writes) - 1);
        return -EREMOTEIO;
    }
    switch (size) {
    case I2C_SMBUS_QUICK:
        return 0;
    case I2C_SMBUS_BYTE:
        if (read_write == I2C_SMBUS_WRITE)
            pointer = command;
        else
            data->byte = registers[pointer++];
        return 0;
    case I2C_SMBUS_BYTE_DATA:
        if (read_write == I2C_SMBUS_WRITE)
            registers[command] = data->byte;
        else
            data->byte = registers[command];
        pointer = command + 1;
        return 0;
    case I2C_SMBUS_I2C_BLOCK_DATA:
        // The register address runs on through the block, as the Si5351's does.
        if (data->block[0] > I2C_SMBUS_BLOCK_MAX)
            return -EINVAL;
        for (i = 0; i < data->block[0]; ++i) {
            if (read_write == I2C_SMBUS_WRITE)
                registers[(u8)(command + i)] = data->block[1 + i];
            else
                data->block[1 + i] = registers[(u8)(command + i)];
        }
        pointer = command + data->block[0];
        return 0;
    default:
        return -EOPNOTSUPP;
    }
}

static u32 vm_functionality(struct i2c_adapter *adapter)
{
    return I2C_FUNC_SMBUS_QUICK | I2C_FUNC_SMBUS_BYTE | I2C_FUNC_SMBUS_BYTE_DATA |
           I2C_FUNC_SMBUS_I2C_BLOCK;
}

static const struct i2c_algorithm algorithm = {
    .smbus_xfer = vm_smbus_xfer,
    .functionality = vm_functionality,
};

static struct i2c_adapter adapter = {
    .owner = THIS_MODULE,
    .algo = &algorithm,
    .name = "QUILMO test I2C bus",
};

static int __init vm_i2c_init(void)
{
    return i2c_add_adapter(&adapter);
}

static void __exit vm_i2c_exit(void)
{
    i2c_del_adapter(&adapter);
}

module_init(vm_i2c_init);
module_exit(vm_i2c_exit);
MODULE_DESCRIPTION("An I2C bus whose chip at 0x60 can refuse writes, for QUILMO's test guest");
MODULE_LICENSE("GPL");
